#pragma once

#include "platform/core/Error.h"
#include "platform/events/EventDispatcher.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform::display {
class DisplayObject;
class Stage;
}  // namespace platform::display

namespace platform::gpu {

class ConcreteTexture;
class GpuContext;

namespace testing {
// Forgets the current instance, the restore setting and the tracked textures.
void resetGpu();
}  // namespace testing

// A texture operation found no GPU context.
class MissingContextError : public core::Error {
public:
    MissingContextError() : core::Error("Context not available: create a Gpu instance and wait for its context", 3700) {}
    const char* name() const override { return "MissingContextError"; }
};

// An instance of the GPU 2D display framework (a software stand-in that draws nothing on screen). Made with its
// host stage and the start class that makes its root object. On the turn after it is made it gets its context,
// becomes current when no other instance is, makes its root object and sends "rootCreated" once; later losses
// of the context send "context3DCreate" when a new one is there. The first instance made stays current until it
// is disposed.
class Gpu final : public events::EventDispatcher {
public:
    static inline const std::string ROOT_CREATED = "rootCreated";
    static inline const std::string CONTEXT3D_CREATE = "context3DCreate";

    using StartClass = std::function<std::shared_ptr<display::DisplayObject>()>;

    Gpu(StartClass rootClass, std::shared_ptr<display::Stage> stage);
    ~Gpu() override;
    void onMade() override;

    static std::shared_ptr<Gpu> current();
    // The current instance's context; throws MissingContextError when there is none or it is lost.
    static std::shared_ptr<GpuContext> currentContext();
    // Whether textures restore themselves after a lost context (off at first, as in the framework).
    static bool handleLostContext();
    static void handleLostContext(bool value);

    const std::shared_ptr<display::Stage>& nativeStage() const { return m_stage; }
    const std::shared_ptr<GpuContext>& context() const { return m_context; }
    std::shared_ptr<display::DisplayObject> root() const { return m_root; }
    bool isStarted() const { return m_started; }
    void start() { m_started = true; }
    void stop() { m_started = false; }
    // Loses the context now; a new one comes on a later turn, and with handleLostContext the concrete
    // textures that can restore themselves get new GPU textures and upload again.
    void simulateContextLoss();
    // Releases the context and the root; the instance stops being current.
    void dispose();

    // Concrete textures register here so a new context can restore them (held weakly).
    static void track(const std::shared_ptr<ConcreteTexture>& texture);

private:
    void createContext(bool first);
    void restoreTextures();

    StartClass m_rootClass;
    std::shared_ptr<display::Stage> m_stage;
    std::shared_ptr<GpuContext> m_context;
    std::shared_ptr<display::DisplayObject> m_root;
    bool m_started = false;
    bool m_disposed = false;
};

}  // namespace platform::gpu
