#pragma once

#include "core/vocabulary.h"
#include "runtime/event.h"

namespace core {

/// An event with one payload: `inline constexpr EventType<ExEvent<int>> SELECT_BOOK{"SelectBook"};`
template <class T>
struct ExEvent : Event {
    T data;
};

}  // namespace core
