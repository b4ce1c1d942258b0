#pragma once

#include "core/text/velinor_error.h"

#include <exception>

class QWidget;

namespace velinor {

// Shows an error of the drill (its French message) in the standard error box; the
// caller's event ends there and the program goes on.
void showErrorBox(QWidget* parent, const std::exception& error);

// Runs `handler`, reporting any error of the drill it raises.
template <typename Handler> void reportingErrors(QWidget* parent, Handler&& handler) {
    try {
        handler();
    } catch (const VelinorError& error) {
        showErrorBox(parent, error);
    }
}

} // namespace velinor
