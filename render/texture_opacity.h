// Which uploaded textures are fully opaque: the sprite pass draws an opaque image without
// blending, since the blend would write its colour unchanged. And which of them tile: an
// image is uploaded clamped to its edges (a filtered edge row would otherwise be mixed with
// the opposite edge of the picture, a line along the top of a figure or across a sky); the
// sprite drawing lets a texture wrap from the first quad that reaches past its edges (a
// scrolling sky).
#pragma once

// Texture names from 0 to OPAQUE_NAMES - 1 are tracked; a larger name counts as not opaque.
constexpr unsigned OPAQUE_NAMES = 4096;
// True for a name whose image, as last uploaded, has no texel of alpha below 255 (or no
// alpha at all).
inline bool opaque_texture[OPAQUE_NAMES];
// True for a name whose texture was set to wrap since its upload.
inline bool tiling_texture[OPAQUE_NAMES];
// How many images have been uploaded under each name: GL hands a deleted name out again, so a
// tool that keeps something of a texture's picture knows it by name and upload.
inline unsigned texture_uploads[OPAQUE_NAMES];

// Notes whether the image of `texels` pixels of `bytes_per_texel` (3 or 4, alpha last) just
// uploaded under `name` is opaque.
inline void Note_Texture_Opacity(unsigned name, const unsigned char* pixels, unsigned long texels, int bytes_per_texel) {
    if (name >= OPAQUE_NAMES) return;
    bool opaque = pixels != nullptr && texels > 0;
    if (opaque && bytes_per_texel == 4)
        for (unsigned long i = 0; i < texels && opaque; ++i) opaque = pixels[4 * i + 3] == 255;
    opaque_texture[name] = opaque;
    tiling_texture[name] = false;
    ++texture_uploads[name];
}

// Forgets the names about to be deleted: GL hands them out again for other images.
inline void Forget_Texture_Opacity(const unsigned* names, long count) {
    for (long i = 0; names != nullptr && i < count; ++i)
        if (names[i] < OPAQUE_NAMES) opaque_texture[names[i]] = tiling_texture[names[i]] = false;
}
