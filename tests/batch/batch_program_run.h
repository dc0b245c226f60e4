// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the pondrix-batch program in a scratch folder with chosen standard streams and
// environment, and collects its exit status and output, within a time limit.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace pondrix::testing {

namespace fs = std::filesystem;

struct TProgramRun {
    std::vector<std::string> args;
    std::string input = "/dev/null";       // standard input; CLOSED leaves it closed
    int inputDescriptor = -1;              // standard input instead, when not -1: a copy of this descriptor
    std::string output;                    // standard output: empty for a file read back, CLOSED, or a path
    std::vector<std::string> environment;  // NAME=value, over this process's own
    std::chrono::seconds limit{60};        // the program is killed after this
    fs::path workdir;                      // where it starts; empty for this process's own
};

inline const std::string CLOSED = "<closed>";

struct TOutcome {
    int exitCode = -1;  // -1 when killed or not started
    bool timedOut = false;
    std::string out;
    std::string err;
};

inline std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A scratch folder for one test, removed with it.
class TScratchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "pondrix-batch-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path Write(const std::string& name, const std::string& content) const
    {
        std::ofstream(dir_ / name, std::ios::binary) << content;
        return dir_ / name;
    }

    TOutcome Run(TProgramRun run) const
    {
        const fs::path outPath = dir_ / "stdout", errPath = dir_ / "stderr";
        fs::remove(outPath);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (run.inputDescriptor >= 0)
            posix_spawn_file_actions_adddup2(&actions, run.inputDescriptor, 0);
        else if (run.input == CLOSED)
            posix_spawn_file_actions_addclose(&actions, 0);
        else
            posix_spawn_file_actions_addopen(&actions, 0, run.input.c_str(), O_RDONLY, 0);
        if (run.output == CLOSED)
            posix_spawn_file_actions_addclose(&actions, 1);
        else
            posix_spawn_file_actions_addopen(&actions, 1, run.output.empty() ? outPath.c_str() : run.output.c_str(),
                                             O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (!run.workdir.empty())
            posix_spawn_file_actions_addchdir_np(&actions, run.workdir.c_str());

        run.args.insert(run.args.begin(), PONDRIX_BATCH_PROGRAM);
        std::vector<char*> argv;
        for (std::string& arg : run.args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        // The user's own materials come from the scratch folder, never from the real home.
        run.environment.push_back("XDG_CONFIG_HOME=" + (dir_ / "config").string());
        for (char** variable = environ; *variable; ++variable)
            run.environment.emplace_back(*variable);  // later entries lose to the ones given
        std::vector<char*> envp;
        for (std::string& variable : run.environment)
            envp.push_back(variable.data());
        envp.push_back(nullptr);

        pid_t child = 0;
        TOutcome outcome;
        const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0)
            return outcome;
        int status = 0;
        const auto deadline = std::chrono::steady_clock::now() + run.limit;
        while (waitpid(child, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill(child, SIGKILL);
                waitpid(child, &status, 0);
                outcome.timedOut = true;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (!outcome.timedOut && WIFEXITED(status))
            outcome.exitCode = WEXITSTATUS(status);
        if (run.output.empty())
            outcome.out = ReadAll(outPath);
        outcome.err = ReadAll(errPath);
        return outcome;
    }

    fs::path dir_;
};

}  // namespace pondrix::testing
