/*
 * Runs the life of a rendering context: creation from a posted loop task, simulated loss and
 * replacement, and disposal. The first context brings the root object and ROOT_CREATED; a later
 * one brings back the tracked textures, if that is switched on, and then CONTEXT3D_CREATE. The
 * current Gpu, the switch and the texture list are shared by all instances.
 */
#include "platform/gpu/Gpu.h"

#include "platform/core/Trace.h"
#include "platform/display/DisplayObject.h"
#include "platform/gpu/GpuTexture.h"
#include "platform/gpu/Texture.h"
#include "platform/loop/MainLoop.h"

namespace platform::gpu {

namespace {

// Holds only weak references, so being current or being tracked keeps neither a Gpu nor a texture
// alive.
struct Shared {
    std::weak_ptr<Gpu> current;
    bool handleLostContext = false;
    std::vector<std::weak_ptr<ConcreteTexture>> textures;
};

Shared& shared()
{
    static Shared state;
    return state;
}

}  // namespace

Gpu::Gpu(StartClass rootClass, std::shared_ptr<display::Stage> stage)
    : m_rootClass(std::move(rootClass)), m_stage(std::move(stage))
{
}

Gpu::~Gpu() = default;

void Gpu::onMade()
{
    EventDispatcher::onMade();
    std::weak_ptr<Gpu> weak = self<Gpu>();
    // The task holds a weak reference, so a Gpu dropped before its turn simply gets no context.
    loop::MainLoop::instance().post([weak] {
        if (auto gpu = weak.lock()) {
            gpu->createContext(true);
        }
    });
}

void Gpu::createContext(bool first)
{
    // A posted task can still arrive after dispose() and must not bring the context back.
    if (m_disposed) {
        return;
    }
    m_context = core::make<GpuContext>();
    if (first) {
        // The first live Gpu stays current; a later one does not displace it. This comes before
        // the root is built, so the root's own code can already reach currentContext().
        if (!shared().current.lock()) {
            shared().current = self<Gpu>();
        }
        if (m_rootClass) {
            m_root = m_rootClass();
        }
        dispatchEvent(core::make<events::Event>(ROOT_CREATED));
        return;
    }
    // Textures are restored before the event goes out, so its listeners find them already on the
    // new context.
    if (handleLostContext()) {
        restoreTextures();
    }
    dispatchEvent(core::make<events::Event>(CONTEXT3D_CREATE));
}

void Gpu::restoreTextures()
{
    // Restoring runs outside code (upload calls); walk a copy of the list it may grow.
    auto textures = shared().textures;
    for (const auto& weak : textures) {
        // The lock keeps the texture, and the options reference taken from it, alive through the
        // restore.
        auto texture = weak.lock();
        if (!texture || texture->isDisposed() || !texture->hasRestore()) {
            continue;
        }
        const auto& options = texture->options();
        texture->restoreOn(m_context->createTexture(options.width, options.height, options.format,
                                                    options.optimizedForRenderTexture));
    }
}

std::shared_ptr<Gpu> Gpu::current()
{
    return shared().current.lock();
}

std::shared_ptr<GpuContext> Gpu::currentContext()
{
    auto gpu = current();
    // After a simulated loss the disposed context stays in place until the posted replacement, so
    // a null check alone would not do.
    if (!gpu || !gpu->m_context || gpu->m_context->isDisposed()) {
        throw MissingContextError();
    }
    return gpu->m_context;
}

bool Gpu::handleLostContext()
{
    return shared().handleLostContext;
}

void Gpu::handleLostContext(bool value)
{
    shared().handleLostContext = value;
}

void Gpu::simulateContextLoss()
{
    if (!m_context || m_disposed) {
        return;
    }
    m_context->dispose();
    std::weak_ptr<Gpu> weak = self<Gpu>();
    loop::MainLoop::instance().post([weak] {
        if (auto gpu = weak.lock()) {
            gpu->createContext(false);
        }
    });
}

void Gpu::dispose()
{
    m_disposed = true;
    if (m_context) {
        m_context->dispose();
        m_context.reset();
    }
    m_root.reset();
    // Only the current Gpu clears the slot, so disposing of another one leaves it alone.
    if (shared().current.lock().get() == this) {
        shared().current.reset();
    }
}

void Gpu::track(const std::shared_ptr<ConcreteTexture>& texture)
{
    auto& textures = shared().textures;
    // Dropping dead entries at each call keeps the list from growing with every texture ever made.
    std::erase_if(textures, [](const auto& weak) { return weak.expired(); });
    textures.push_back(texture);
}

namespace testing {

void resetGpu()
{
    shared() = Shared{};
}

}  // namespace testing

}  // namespace platform::gpu
