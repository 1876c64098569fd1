#pragma once
// A save cut short as a kill cuts it, between the writing and the rename: a
// child process that a file-size limit ends in the middle of its writing
// (SIGXFSZ). What it leaves beside the old file is what a killed copy of the
// program leaves.
//
//   const std::string rimasto = SalvataggioInterrotto("UTENTE.DAG");
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <set>
#include <string>

#include "salvataggio.h"

namespace velto::test {

// The name of the file the cut save left in the current folder ("" and a
// failed test when it left none, or more than one).
inline std::string SalvataggioInterrotto(const std::string& file) {
    std::set<std::string> prima;
    for (const auto& voce : std::filesystem::directory_iterator(".")) prima.insert(voce.path().filename().string());
    const pid_t figlio = ::fork();
    if (figlio < 0) {
        ADD_FAILURE() << "fork refused";
        return "";
    }
    if (figlio == 0) {
        const rlimit nessunCore{0, 0};
        const rlimit quattroByte{4, 4};
        ::setrlimit(RLIMIT_CORE, &nessunCore);
        ::signal(SIGXFSZ, SIG_DFL);
        ::setrlimit(RLIMIT_FSIZE, &quattroByte);
        velto::SalvaFile(file, std::string(100, 'x'));
        ::_exit(0);
    }
    int stato = 0;
    if (::waitpid(figlio, &stato, 0) != figlio || !WIFSIGNALED(stato) || WTERMSIG(stato) != SIGXFSZ) {
        ADD_FAILURE() << "the save of " << file << " was not cut short";
        return "";
    }
    std::string rimasto;
    int nuovi = 0;
    for (const auto& voce : std::filesystem::directory_iterator("."))
        if (!prima.count(voce.path().filename().string())) {
            rimasto = voce.path().filename().string();
            ++nuovi;
        }
    if (nuovi != 1) {
        ADD_FAILURE() << "the cut save of " << file << " left " << nuovi << " files";
        return "";
    }
    return rimasto;
}

}  // namespace velto::test
