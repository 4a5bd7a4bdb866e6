// NamedPipe: a named pipe whose writer sends a text once someone opens the pipe for reading.
#pragma once
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <thread>

// Code that opens the pipe gets the text and then its end, so a reader that should have refused
// the pipe finishes instead of waiting. Whether or not anyone opened it, the writer is ended
// when the pipe goes.
class NamedPipe
{
public:
    NamedPipe(std::string path, std::string text) : path_(std::move(path))
    {
        made_ = ::mkfifo(path_.c_str(), 0600) == 0;
        if (made_)
            writer_ = std::thread([path = path_, text = std::move(text)] {
                // A reader that leaves early makes the write fail, not the process end.
                sigset_t pipeSignal;
                sigemptyset(&pipeSignal);
                sigaddset(&pipeSignal, SIGPIPE);
                pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr);
                const int fd = ::open(path.c_str(), O_WRONLY);  // waits for a reader
                if (fd < 0) return;
                (void)!::write(fd, text.data(), text.size());
                ::close(fd);
            });
    }
    ~NamedPipe()
    {
        if (!made_) return;
        // A reader of our own lets a writer still waiting go on; it is closed after the writer ended.
        const int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK);
        writer_.join();
        if (fd >= 0) ::close(fd);
        ::unlink(path_.c_str());
    }
    NamedPipe(const NamedPipe&) = delete;
    NamedPipe& operator=(const NamedPipe&) = delete;

    bool Made() const { return made_; }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
    bool made_ = false;
    std::thread writer_;
};
