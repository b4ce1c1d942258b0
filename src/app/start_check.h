#pragma once

namespace velinor {

// With VELINOR_CHECK_START set in the environment, the program checks its own start-up:
// each error box it shows is printed on standard error and closed, and once the main
// window is open the program quits, with status 1 if any error box was shown, else 0.
// Without the variable it does nothing.
class StartCheck {
public:
    StartCheck();

private:
    void inspect();

    bool m_failed = false;
};

} // namespace velinor
