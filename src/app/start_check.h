#pragma once

#include "app/play_folder.h"

namespace velinor {

// With VELINOR_CHECK_START set in the environment, the program checks its own start-up:
// each error box it shows is printed on standard error and closed, and once the main
// window is open the program quits, with status 1 if any error box was shown, else 0.
// It also prints the folders it plays in, for a deployment's checks to see where a
// shortcut led. Without the variable it does nothing.
class StartCheck {
public:
    StartCheck();

    // "banque : FOLDER" and "records : FOLDER" (UTF-8) on standard output.
    void reportPlace(const PlayPlace& place) const;

private:
    void inspect();

    bool m_enabled = false;
    bool m_failed = false;
};

} // namespace velinor
