#pragma once
#include <TqGui/TqSingleton.h>

namespace TqGUI {

// Included only by the kit's own sources, next to each explicit instantiation.
template <class T>
T *TqSingleton<T>::Instance()
{
    static T instance;
    return &instance;
}

} // namespace TqGUI
