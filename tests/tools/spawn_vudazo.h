// The built command in a process of its own, its standard input, output and error the given
// descriptors of the test (which the child gets as 0, 1 and 2, and closes otherwise).
#pragma once
#include <gtest/gtest.h>
#include <spawn.h>
#include <unistd.h>

#include <string>
#include <vector>

inline pid_t SpawnVudazo(std::vector<std::string> words, int in, int out, int err, std::vector<int> closed = {}) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in, 0);
    posix_spawn_file_actions_adddup2(&actions, out, 1);
    posix_spawn_file_actions_adddup2(&actions, err, 2);
    for (int descriptor : closed) posix_spawn_file_actions_addclose(&actions, descriptor);
    words.insert(words.begin(), VUDAZO_CLI);
    std::vector<char*> argv;
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    EXPECT_EQ(posix_spawn(&pid, VUDAZO_CLI, &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}
