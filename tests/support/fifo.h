#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <utility>

// Runs faire, and fails rather than hang when it waits on the FIFO: the FIFO is then opened
// for writing, which lets it go on.
template <class Faire> auto SansAttendreLaFifo(const std::filesystem::path& fifo, Faire faire) {
    auto fait = std::async(std::launch::async, std::move(faire));
    while (fait.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
        ADD_FAILURE() << "it waits on the FIFO " << fifo;
        const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
    }
    return fait.get();
}
