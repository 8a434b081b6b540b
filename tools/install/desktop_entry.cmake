# Run by cmake --install: writes the desktop entry with the installed program's full path and
# installs it. VARNOTH_BINDIR, VARNOTH_DATADIR and VARNOTH_BINARY_DIR are set before it runs.
set(program "${CMAKE_INSTALL_PREFIX}/${VARNOTH_BINDIR}/varnoth")
# Exec takes the program quoted (a prefix may hold spaces). The entry's own escapes come first
# (a backslash is written twice), then the quoting's, which escape ", `, $ and \ with a
# backslash: so a backslash becomes four, and each of the others two and itself.
string(REPLACE "\\" "\\\\\\\\" quoted "${program}")
string(REGEX REPLACE "([\"`$])" "\\\\\\\\\\1" quoted "${quoted}")
set(VARNOTH_EXEC "\"${quoted}\"")
configure_file(${CMAKE_CURRENT_LIST_DIR}/varnoth.desktop.in ${VARNOTH_BINARY_DIR}/varnoth.desktop @ONLY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${VARNOTH_DATADIR}/applications" TYPE FILE
     FILES ${VARNOTH_BINARY_DIR}/varnoth.desktop)
