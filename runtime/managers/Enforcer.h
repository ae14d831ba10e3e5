#pragma once

namespace runtime::managers {

class StageManager;

// The package guard of the managers' singleton idiom: only the stage manager can make one, so only its own
// accessor can build the instance. The other singletons each keep a guard private to their source file.
class Enforcer final {
private:
    Enforcer() = default;
    friend class StageManager;
};

}  // namespace runtime::managers
