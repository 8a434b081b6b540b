// The loop between steps, on the real clock, with nothing drawn: how late each main tick
// starts after it falls due (mean and worst, in microseconds) and how much of a core the
// loop's thread takes, over two seconds: all of it (`cpu_pct`) and the part spent waiting for
// the next step (`wait_cpu_pct`: the sleep and the watch before each 1 ms step). Arg 0 polls
// without a pause between passes; arg 1 waits for the next step as the game's loop does.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>

#include "common/game_state.h"
#include "main/frame_loop.h"
#include "main/startup.h"
#include "platform/platform.h"
#include "platform/timer.h"

namespace {

// CPU time of the calling thread alone, in seconds.
double Thread_Cpu_Seconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return (double)t.tv_sec + 1e-9 * (double)t.tv_nsec;
}

void BM_Loop_StepLateness(benchmark::State& state) {
    const bool wait = state.range(0) != 0;
    platform::UseVirtualClock(false);
    platform::SetRecordMessageBoxes(true);
    TimerInit();
    Allocate_Records();
    game_mode = MODE_WALK;
    episode = 99;
    scene = 99;
    fade = 0; // nothing is drawn
    double late_sum = 0, late_worst = 0, cpu = 0, wait_cpu = 0, wall = 0;
    long ticks = 0;
    for (auto _ : state) {
        Start_Loop_Stamps();
        const double start = TimerGetTime(), cpu_start = Thread_Cpu_Seconds();
        while (TimerGetTime() < start + 2000.0) {
            const int stamp = Main_Time;
            const double t = TimerGetTime();
            Frame_Pass();
            if (Main_Time != stamp) {
                const double late_us = (t - (stamp + 1.0)) * 1000.0;
                late_sum += late_us;
                late_worst = std::max(late_worst, late_us);
                ticks++;
            }
            if (wait) {
                const double before = Thread_Cpu_Seconds();
                TimerWaitUntil(Next_Step_Due());
                wait_cpu += Thread_Cpu_Seconds() - before;
            }
        }
        cpu += Thread_Cpu_Seconds() - cpu_start;
        wall += (TimerGetTime() - start) / 1000.0;
    }
    state.counters["late_mean_us"] = ticks ? late_sum / (double)ticks : 0.0;
    state.counters["late_worst_us"] = late_worst;
    state.counters["ticks_per_s"] = wall > 0 ? (double)ticks / wall : 0.0;
    state.counters["cpu_pct"] = wall > 0 ? 100.0 * cpu / wall : 0.0;
    state.counters["wait_cpu_pct"] = wall > 0 ? 100.0 * wait_cpu / wall : 0.0;
    Free_Records();
    platform::UseVirtualClock(true);
}
BENCHMARK(BM_Loop_StepLateness)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
