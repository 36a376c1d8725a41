/*
 * Turns a stored geometry block into the values a window applies on first activation, and writes a
 * closing window's geometry back. The record overloads read and write the block at a layout field
 * through SetupRecord get and set, and the rules themselves sit in the WindowGeometry overload.
 */
#include "setup/WindowGeometry.h"

#include "setup/SetupRecord.h"

namespace tvx {

namespace {
constexpr std::int32_t MinRestoredHeight = 151;
constexpr std::int32_t MinRestoredWidth = 401;
} // namespace

GeometryRestore restoreGeometry(const WindowGeometry& stored)
{
    GeometryRestore r;
    if (stored.height >= MinRestoredHeight)
        r.height = stored.height;
    if (stored.width >= MinRestoredWidth)
        r.width = stored.width;
    if (stored.top >= 0)
        r.top = stored.top;
    if (stored.left >= 0)
        r.left = stored.left;
    r.maximized = stored.state == WindowStateMaximized;
    return r;
}

bool geometryNeverStored(const WindowGeometry& stored)
{
    return stored.height == 0 && stored.width == 0 && stored.top == 0 && stored.left == 0;
}

GeometryRestore restoreGeometry(const SetupRecord& record, setup::GeometryAt at)
{
    return restoreGeometry(record.get(at));
}

void storeGeometry(SetupRecord& record, setup::GeometryAt at, const WindowGeometry& current)
{
    // Starting from the stored block keeps the old size on a non-normal close: with 600 by 800
    // stored, closing maximized writes state 1 and the new top and left but keeps 600 by 800.
    WindowGeometry stored = record.get(at);
    if (current.state == WindowStateNormal) {
        stored.height = current.height;
        stored.width = current.width;
    }
    stored.top = current.top;
    stored.left = current.left;
    stored.state = current.state;
    record.set(at, stored);
}

} // namespace tvx
