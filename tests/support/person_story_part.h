// A part of the story as the person (support/person.h) plays it, in one control scheme: what
// every part does round its own play. It opens the title with the referee set for a person
// and puts the person at the game; a part after the first takes up the record and what he
// remembers of the places from the part before it. Each step he gets on is told to the trace,
// one he does not get on at fails with where the game stands. At the end the figures of his
// play are recorded and checked (his reactions' median, no breach of a person's limits),
// Escape saves the game from the camp, and the record and his memory are kept for the
// scheme's next part. The game's state is read here only to check what he did.
#pragma once

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/human_player.h"
#include "support/person.h"

class Person_Story_Part : public HumanPlayer {
protected:
    // The person let go of the game (a key he holds) before it closes.
    void TearDown() override {
        him_.reset();
        HumanPlayer::TearDown();
    }

    static constexpr double kDown = 3.14159265 / 2; // angles on the screen: south, west
    static constexpr double kWest = 3.14159265;

    // The title opened for a person in the scheme and the person put at it, his pointer where
    // the referee has it. Taken up from `before` (a part's name) when given: its record, and
    // what he remembers of the places he walked in it.
    void Begin(bool mouse_only, unsigned seed, const std::string& before = "") {
        ASSERT_TRUE(gl_);
        mouse_only_ = mouse_only;
        if (!before.empty()) {
            Restore_Story_Save(before);
            if (HasFatalFailure()) return;
        }
        ref_.person = true;
        PlayedGame::Enter_Scene(10, 0);
        him_ = std::make_unique<person::Person>(mouse_only, seed, ref_.x, ref_.y, [](const std::string& what) {
            Trace_Line("[story] %s (scene %d/%d, t=%d, health %d)", what.c_str(), episode, scene, Now(),
                       p1_id != -1 ? sprite[p1_id].score : -1);
        });
        if (!before.empty()) {
            ASSERT_TRUE(him_->Read_Memory((Story_Dir(before) / "memory").string())) << "no memory kept by " << before;
        }
        began_ = Now();
    }

    // A step of the story: told to the trace when he got on, a failure naming it otherwise.
    bool Check(bool ok, const std::string& step) {
        if (!ok) ADD_FAILURE() << "he did not get on at " << step << "; " << Where();
        else Trace(step);
        return ok;
    }

    // Standing at the camp's gate, out through it: south until the radar shows him clear of
    // it (or he has left the camp).
    void Out_Through_The_Gate(const std::function<bool()>& left_camp) {
        person::Person& him = *him_;
        int gx = 0, gy = 0;
        him.Note_Ground(gx, gy);
        him.Walk_Way(kDown, [&] {
            int x = 0, y = 0;
            return left_camp() || (him.Note_Ground(x, y) && y >= gy + 8);
        }, 30000);
    }

    // The part's end, standing in the camp: its figures recorded and checked, then Escape
    // saves the game into its record and opens the pause page; the record and his memory
    // are kept as `part`'s for the scheme's next part.
    void Finish(const std::string& part) {
        person::Person& him = *him_;
        RecordProperty("minutes", (Now() - began_) / 60000);
        RecordProperty("falls", him.Falls());
        const std::vector<int>& r = him.Reactions();
        if (!r.empty()) {
            std::vector<int> sorted = r;
            std::sort(sorted.begin(), sorted.end());
            RecordProperty("reaction_median_ms", sorted[sorted.size() / 2]);
            Trace_Line("[story] %zu reactions, median %d ms; %d falls; %d s of play", sorted.size(),
                       sorted[sorted.size() / 2], him.Falls(), (Now() - began_) / 1000);
            EXPECT_GE(sorted[sorted.size() / 2], 250);
            EXPECT_LE(sorted[sorted.size() / 2], 400);
        }
        EXPECT_EQ(ref_.breaches, 0);
        if (HasFailure()) return;

        const std::string file = "data/save/savefile" + std::to_string(current_file) + ".sav";
        std::filesystem::remove(file);
        him.Tap(perception::Key_Escape());
        ASSERT_TRUE(Settle_On(1, 53, 5000)) << "the pause page did not open: " << Where();
        EXPECT_TRUE(std::filesystem::exists(file)) << file;
        Keep_Story_Save(part);
        EXPECT_TRUE(him.Write_Memory((Story_Dir(part) / "memory").string()));
    }

    std::unique_ptr<person::Person> him_;
    int began_ = 0;
};
