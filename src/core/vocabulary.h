#pragma once

namespace runtime {}

/// The core services speak the runtime's words, and pass them on to whoever uses their own.
namespace core {
using namespace runtime;
}
