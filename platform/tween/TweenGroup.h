#pragma once

#include "platform/tween/Tween.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace platform::tween {

struct GroupOptions {
    int repeatCount = 0;        // plays after the first; -1 repeats endlessly
    bool paused = false;        // made without starting: a member of an outer group, or started later with play()
    TweenCallback onStep{};     // after every step of the group
    TweenCallback onComplete{}; // once, when the group's last play ends; never after stop()
};

// Tweens played one after another (serial) or side by side (parallel) as one tween. The group owns its members
// and starts each itself (a member is made with `.paused = true` and belongs to one group); members keep their
// own callbacks. A member stopped while the group runs counts as done. Stopping the group stops its members.
class TweenGroup final : public Tween {
public:
    enum class Order { Serial, Parallel };

    static std::shared_ptr<TweenGroup> serial(std::vector<std::shared_ptr<Tween>> members, GroupOptions options = {});
    static std::shared_ptr<TweenGroup> parallel(std::vector<std::shared_ptr<Tween>> members, GroupOptions options = {});

    TweenGroup(Order order, std::vector<std::shared_ptr<Tween>> members, const GroupOptions& options);

    Order order() const { return m_order; }
    const std::vector<std::shared_ptr<Tween>>& members() const { return m_members; }
    // One play: the members' lengths, repeats included, summed (serial) or the longest (parallel); endless
    // members make it infinite.
    double duration() const override;

protected:
    void beginPass() override;
    std::optional<double> advancePass(double seconds) override;
    void halt() override;

private:
    static std::shared_ptr<TweenGroup> build(Order order, std::vector<std::shared_ptr<Tween>> members,
                                             const GroupOptions& options);
    std::optional<double> advanceSerial(double seconds);
    std::optional<double> advanceParallel(double seconds);

    Order m_order = Order::Serial;
    std::vector<std::shared_ptr<Tween>> m_members;
    std::size_t m_current = 0;  // the running member of a serial group
};

}  // namespace platform::tween
