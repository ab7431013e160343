#pragma once

#include "mainwindow/frmFinish.h"

#include <QTimer>

#include <functional>

// Answers the end-of-game dialog once it is up: the win opens it modally from inside the
// winning move, so the answer has to wait in the event loop for it.
inline void AnswerFinish(std::function<void(frmFinish&)> answer) {
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, answer = std::move(answer)] {
        frmFinish* finish = frmFinish::Showing();
        if (!finish || !finish->isVisible()) return;
        poll->stop();
        poll->deleteLater();
        answer(*finish);
    });
    poll->start();
}
