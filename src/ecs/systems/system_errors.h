#pragma once

#include <exception>

#include "ecs/support/scoped_handler.h"

namespace tessaro {

/// While one lives it is told what systems and listeners throw, and the pass carries on with the next of them.
/// Without one the exception ends the pass.
using SystemErrorHandler = ScopedHandler<struct SystemErrorChannel>;

template <class Step>
void RunGuarded(const Step& step) {
  try {
    step();
  } catch (const std::exception& error) {
    if (!SystemErrorHandler::Send(error.what())) throw;
  }
}

}  // namespace tessaro
