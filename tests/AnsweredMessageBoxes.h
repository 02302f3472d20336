#pragma once

#include "platform/MessageBox.h"

// Answers every message box shown while it lives, without a real dialog; the real dialog
// comes back when it goes, also when the test fails half way.
class AnsweredMessageBoxes {
public:
    explicit AnsweredMessageBoxes(TMessageBoxHandler handler) { SetMessageBoxHandler(std::move(handler)); }
    ~AnsweredMessageBoxes() { SetMessageBoxHandler({}); }
    AnsweredMessageBoxes(const AnsweredMessageBoxes&) = delete;
    AnsweredMessageBoxes& operator=(const AnsweredMessageBoxes&) = delete;
};
