// A person at a machine that waits for input: each time the program waits (WaitMessage), the
// next of the steps the test planned is done; a wait beyond them fails the test.
#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "win16/machine.h"
#include "win16/user/user_system.h"

class PersonAtTheMachine {
public:
    explicit PersonAtTheMachine(win16::Machine& machine) {
        machine.user().SetInputWait([this] {
            ASSERT_FALSE(steps.empty()) << "the program waited for more than the test gave";
            auto step = std::move(steps.front());
            steps.pop_front();
            step();
        });
    }

    std::deque<std::function<void()>> steps;
};
