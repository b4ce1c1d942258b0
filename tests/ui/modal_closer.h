#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>

// Acts on each modal window as soon as its own event loop runs, so that a test can
// answer a box that the code under test opens and waits for. Every modal window met
// while the closer lives is handed to the action once.
class ModalCloser {
public:
    explicit ModalCloser(std::function<void(QWidget*)> action) : m_action(std::move(action)) {
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start();
    }

    int handled() const { return m_handled; }

private:
    void poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal == m_last || !modal->isVisible()) {
            return;
        }
        m_last = modal;
        ++m_handled;
        m_action(modal);
    }

    std::function<void(QWidget*)> m_action;
    QTimer m_timer;
    QPointer<QWidget> m_last;
    int m_handled = 0;
};
