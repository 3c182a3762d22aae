#include "host/kernel/Compositor.h"

#include <cmath>
#include <numbers>

namespace host {
namespace {

// Programs that are still drawing get this long to finish before the screen shows their work so far.
constexpr auto kLongestDelay = 8ms;

constexpr int kCursorRadius = 22;
constexpr Rect kCursor = Box(kScreen.CenterPoint(), {}).Deflated(-kCursorRadius, -kCursorRadius);

using Image = std::unique_ptr<pixman_image_t, decltype(&pixman_image_unref)>;

Image ScreenSized(pixman_format_code_t format, std::uint32_t* pixels)
{
    return {pixman_image_create_bits(format, kScreenWidth, kScreenHeight, pixels, kScreenWidth * 4),
            pixman_image_unref};
}

std::uint32_t Blend(std::uint32_t under, std::uint32_t over, double share)
{
    std::uint32_t blended = 0;
    for (const int shift : {0, 8, 16})
        blended |= std::lround(std::lerp(under >> shift & 0xFF, over >> shift & 0xFF, std::clamp(share, 0.0, 1.0)))
                   << shift;
    return blended;
}

}

Compositor::Compositor(EventLoop& loop, Scheduler& scheduler, Desktop& desktop)
    : m_loop(loop), m_scheduler(scheduler), m_desktop(desktop)
{
    desktop.damaged.Listen([this](const Region& region) { m_damage = m_damage | region; });
    loop.afterEachEvent.Listen([this] { AfterEvent(); });
}

const Compositor::Frame& Compositor::Screen()
{
    Compose(true);
    return m_frame;
}

void Compositor::AfterEvent()
{
    if (m_scheduler.IsSettled())
        Compose();
    else if (!m_deadline && !m_damage.IsEmpty())
        m_deadline = m_loop.After(kLongestDelay, [this] { Compose(); });
}

void Compositor::Compose(bool looked)
{
    const Window* foreground = m_desktop.Foreground();
    const bool waitCursor = foreground && foreground->thread->Owner().showsWaitCursor;
    if (std::exchange(m_waitCursor, waitCursor) != waitCursor || (waitCursor && !m_damage.IsEmpty()))
        m_damage = m_damage | kCursor;
    m_deadline.reset();
    if (!m_damage.IsEmpty()) {
        ++m_composed;
        m_unpainted = m_unpainted | std::exchange(m_damage, {});
    }
    if (!m_unpainted.IsEmpty() && (looked || composed.IsHeard()))
        Paint();
}

void Compositor::Paint()
{
    const Image screen = ScreenSized(PIXMAN_x8r8g8b8, m_frame.data());
    const std::vector<Layer> layers = LayersToPaint();
    Region uncovered = m_unpainted;
    for (const Layer& layer : layers)
        uncovered = uncovered - (layer.clip & layer.window->Opaque().Moved(layer.window->Origin()));
    int count = 0;
    const pixman_box32_t* boxes = pixman_region32_rectangles(uncovered.Native(), &count);
    const pixman_color_t black{0, 0, 0, 0xFFFF};
    pixman_image_fill_boxes(PIXMAN_OP_SRC, screen.get(), &black, count, boxes);
    for (const Layer& layer : layers)
        Paint(screen.get(), layer);
    if (m_waitCursor)
        PaintWaitCursor();
    composed(m_frame, std::exchange(m_unpainted, {}));
}

// Back to front, each clipped to what no opaque pixel in front of it hides, so that every pixel of a picture is
// painted once and not blended over all the windows beneath it.
std::vector<Compositor::Layer> Compositor::LayersToPaint() const
{
    std::vector<Layer> layers;
    CollectLayers(m_desktop.Root(), layers);
    Region hidden;
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        const Window& window = *layer->window;
        const Point origin = window.Origin();
        layer->clip = (m_unpainted & window.area & (window.drawn + origin)) - hidden;
        hidden = hidden | (layer->clip & window.Opaque().Moved(origin));
    }
    std::erase_if(layers, [](const Layer& layer) { return layer.clip.IsEmpty(); });
    return layers;
}

void Compositor::CollectLayers(const Window& window, std::vector<Layer>& layers)
{
    if (window.area.IsEmpty())
        return;
    layers.push_back({&window, {}});
    for (const Window* child : window.children)
        CollectLayers(*child, layers);
}

// Opaque pixels are copied, and only the others blended.
void Compositor::Paint(pixman_image_t* screen, const Layer& layer)
{
    const Window& window = *layer.window;
    const Point origin = window.Origin();
    const Image surface = ScreenSized(PIXMAN_a8r8g8b8, window.surface.As<std::uint32_t>());
    const Region opaque = layer.clip & window.Opaque().Moved(origin);
    for (const auto& [operation, clip] : {std::pair{PIXMAN_OP_SRC, opaque}, {PIXMAN_OP_OVER, layer.clip - opaque}}) {
        if (clip.IsEmpty())
            continue;
        pixman_image_set_clip_region32(screen, clip.Native());
        pixman_image_composite32(operation, surface.get(), nullptr, screen, 0, 0, 0, 0, origin.x, origin.y,
                                 kScreenWidth, kScreenHeight);
    }
    pixman_image_set_clip_region32(screen, nullptr);
}

// A dark disc with a light ring that fades as it goes round.
void Compositor::PaintWaitCursor()
{
    constexpr std::uint32_t kDisc = 0x15233F;
    constexpr std::uint32_t kRing = 0xCAEEFF;
    for (int y = kCursor.top; y < kCursor.bottom; ++y) {
        for (int x = kCursor.left; x < kCursor.right; ++x) {
            const double dx = x + 0.5 - kCursor.CenterPoint().x;
            const double dy = y + 0.5 - kCursor.CenterPoint().y;
            const double distance = std::hypot(dx, dy);
            const double turn = 0.5 + std::atan2(-dx, dy) / (2 * std::numbers::pi);
            std::uint32_t& pixel = m_frame[y * kScreenWidth + x];
            pixel = Blend(pixel, kDisc, kCursorRadius - distance);
            pixel = Blend(pixel, kRing, turn * std::min(1.0, 2.5 - std::abs(distance - 13)));
        }
    }
}

}
