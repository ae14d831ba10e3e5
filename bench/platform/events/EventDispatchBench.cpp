/*
 * Measures what dispatching an event costs for N listeners, beside the bare cost of making the
 * event and calling the same methods. Both benchmarks create N separate Listener objects before
 * the timed loop and a new Event inside it, so the difference between them is the dispatcher's own
 * work.
 */
#include "platform/core/Function.h"
#include "platform/events/Event.h"
#include "platform/events/EventDispatcher.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using platform::core::Function;
using platform::core::make;
using platform::events::Event;
using platform::events::EventDispatcher;

namespace {

class Listener : public platform::core::Object {
public:
    void onChange(Event& event)
    {
        // Handing over the event's address, together with the counter, keeps the call from being
        // optimised away as empty.
        benchmark::DoNotOptimize(&event);
        ++heard;
    }
    int heard = 0;
};

std::vector<std::shared_ptr<Listener>> makeListeners(int count)
{
    std::vector<std::shared_ptr<Listener>> listeners;
    for (int i = 0; i < count; ++i) {
        listeners.push_back(make<Listener>());
    }
    return listeners;
}

// A new event per dispatch, as the system's code raises them, to N method listeners.
void BM_EventDispatch_Listeners(benchmark::State& state)
{
    auto dispatcher = make<EventDispatcher>();
    auto listeners = makeListeners(static_cast<int>(state.range(0)));
    for (const auto& listener : listeners) {
        dispatcher->addEventListener(Event::CHANGE, Function::of(listener, &Listener::onChange));
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(dispatcher->dispatchEvent(make<Event>(Event::CHANGE)));
    }
    // Counts listener calls, not dispatches: 1000 iterations with 100 listeners are 100000 items,
    // so the rates for different N can be compared directly.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EventDispatch_Listeners)->Arg(1)->Arg(10)->Arg(100);

// Baseline: the same event object made and the same methods called directly, without the dispatcher.
void BM_EventDispatch_DirectCalls(benchmark::State& state)
{
    auto listeners = makeListeners(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto event = make<Event>(Event::CHANGE);
        for (const auto& listener : listeners) {
            listener->onChange(*event);
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EventDispatch_DirectCalls)->Arg(1)->Arg(10)->Arg(100);

}  // namespace
