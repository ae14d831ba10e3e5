/*
 * Runs a list of tweens as one tween by handing each step's seconds down to them. A factory checks
 * the members, links them to the new group and, unless paused, plays it. beginPass() starts the
 * first member or all of them, then advancePass() feeds them time. Both advance paths answer
 * nullopt while the pass goes on or after the run has changed, and otherwise the seconds the pass
 * did not use.
 */
#include "platform/tween/TweenGroup.h"

#include "platform/core/Error.h"

#include <algorithm>
#include <limits>
#include <string>

namespace platform::tween {

namespace {

// Length with the repeats included: duration 2 and repeatCount 1 give 2 * (1 + 1) = 4. A negative
// count gives infinity, which carries through both the sum and the maximum in duration().
double fullLength(const Tween& tween)
{
    if (tween.repeatCount() < 0) {
        return std::numeric_limits<double>::infinity();
    }
    return tween.duration() * (tween.repeatCount() + 1);
}

}  // namespace

std::shared_ptr<TweenGroup> TweenGroup::serial(std::vector<std::shared_ptr<Tween>> members, GroupOptions options)
{
    return build(Order::Serial, std::move(members), options);
}

std::shared_ptr<TweenGroup> TweenGroup::parallel(std::vector<std::shared_ptr<Tween>> members, GroupOptions options)
{
    return build(Order::Parallel, std::move(members), options);
}

std::shared_ptr<TweenGroup> TweenGroup::build(Order order, std::vector<std::shared_ptr<Tween>> members,
                                              const GroupOptions& options)
{
    std::string operation = order == Order::Serial ? "TweenGroup::serial" : "TweenGroup::parallel";
    // The checks all run before a member is linked, so a throw leaves the list's tweens untouched.
    // Listing one tween twice is refused only for a parallel group, since a serial group can start
    // it again when its next turn comes.
    for (std::size_t i = 0; i < members.size(); ++i) {
        const auto& member = members[i];
        std::string which = operation + ": member " + std::to_string(i);
        if (!member) {
            throw core::ArgumentError(which + " is null");
        }
        if (member->isPlaying()) {
            throw core::IllegalOperationError(which + " is already playing; make it with .paused = true so that "
                                                      "the group starts it");
        }
        if (member->isMember()) {
            throw core::IllegalOperationError(which + " already belongs to a group; a tween plays in one group only");
        }
        if (order == Order::Parallel && std::count(members.begin(), members.end(), member) > 1) {
            throw core::ArgumentError(which + " appears twice; a parallel group plays each member once at a time");
        }
    }
    auto group = core::make<TweenGroup>(order, std::move(members), options);
    // The parameter was moved from, so the links are set through the group's own list, and before
    // play() starts a member.
    for (const auto& member : group->m_members) {
        member->m_group = group;
    }
    if (!options.paused) {
        group->play();
    }
    return group;
}

TweenGroup::TweenGroup(Order order, std::vector<std::shared_ptr<Tween>> members, const GroupOptions& options)
    : Tween(options.repeatCount, options.onStep, options.onComplete), m_order(order), m_members(std::move(members))
{
}

double TweenGroup::duration() const
{
    double length = 0;
    for (const auto& member : m_members) {
        length = m_order == Order::Serial ? length + fullLength(*member) : std::max(length, fullLength(*member));
    }
    return length;
}

void TweenGroup::beginPass()
{
    m_current = 0;
    if (m_order == Order::Serial) {
        if (!m_members.empty()) {
            m_members.front()->start();
        }
        return;
    }
    for (const auto& member : m_members) {
        member->start();
    }
}

std::optional<double> TweenGroup::advancePass(double seconds)
{
    return m_order == Order::Serial ? advanceSerial(seconds) : advanceParallel(seconds);
}

// With members of 1 and 2 seconds, a step of 1.5 ends the first with 0.5 left; the loop starts the
// second and gives it that 0.5 in the same step.
std::optional<double> TweenGroup::advanceSerial(double seconds)
{
    // advance() may run callbacks that stop or restart this group, after which m_current belongs
    // to another run and must not be moved on here.
    auto run = runId();
    while (m_current < m_members.size()) {
        Tween& member = *m_members[m_current];
        if (member.isPlaying()) {
            auto left = member.advance(seconds);
            if (run != runId()) {
                return std::nullopt;  // a member's callback stopped or restarted the group
            }
            // nullopt from a member still playing means it took the whole step. From one no longer
            // playing it means the member was stopped, and the group moves on with 0 seconds.
            if (!left && member.isPlaying()) {
                return std::nullopt;
            }
            seconds = left.value_or(0);  // a member stopped inside its own callback used the step up
        }
        ++m_current;
        // The next member is started even with 0 seconds left; otherwise the next step would find
        // it not playing and skip it.
        if (m_current < m_members.size()) {
            m_members[m_current]->start();
        }
    }
    return seconds;
}

std::optional<double> TweenGroup::advanceParallel(double seconds)
{
    auto run = runId();
    // The smallest remainder belongs to the member that ended last: members of 1 and 3 seconds
    // given a step of 4 leave 3 and 1, so the group has 1 left.
    std::optional<double> least;
    bool running = false;
    for (const auto& member : m_members) {
        if (!member->isPlaying()) {
            continue;
        }
        auto left = member->advance(seconds);
        if (run != runId()) {
            return std::nullopt;
        }
        if (left) {
            least = std::min(least.value_or(*left), *left);
        } else if (member->isPlaying()) {
            running = true;
        }
    }
    if (running) {
        return std::nullopt;
    }
    // The time beyond the end of the longest member; all of it when no member ran in this step.
    return least.value_or(seconds);
}

void TweenGroup::halt()
{
    for (const auto& member : m_members) {
        member->stop();
    }
}

}  // namespace platform::tween
