#pragma once

namespace runtime::utils {

// The width and height of anything that has them: a value with fields (Rectangle), an object with accessors
// (a display object), or a pointer to such an object.
template <class T>
double widthOf(const T& thing)
{
    if constexpr (requires { thing->width(); }) {
        return static_cast<double>(thing->width());
    } else if constexpr (requires { thing.width(); }) {
        return static_cast<double>(thing.width());
    } else {
        return static_cast<double>(thing.width);
    }
}

template <class T>
double heightOf(const T& thing)
{
    if constexpr (requires { thing->height(); }) {
        return static_cast<double>(thing->height());
    } else if constexpr (requires { thing.height(); }) {
        return static_cast<double>(thing.height());
    } else {
        return static_cast<double>(thing.height);
    }
}

}  // namespace runtime::utils
