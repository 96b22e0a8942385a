// The pacing thread and its hand-over to the user-interface thread.
#include "templates/TemplateBackgroundLoader.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace vrln {

namespace {

// Pause after each thumbnail, so that the user-interface thread gets to its own events.
constexpr auto PauseBetweenSteps = std::chrono::milliseconds(10);

} // namespace

// Shared by the thread, the owner and the steps posted to the user-interface thread. A posted
// step holds it weakly: once the owner is gone the step finds nothing and does nothing.
struct TTemplateBackgroundLoader::TChannel {
    std::mutex Lock;
    std::condition_variable Changed;
    std::function<bool()> Step;
    bool Stopping = false;
    bool StepPending = false;
    bool StepLoaded = false;
    bool Kicked = false;
    bool Waiting = false; // for a Kick, after a pass found nothing to load
    bool Ended = false;
};

TTemplateBackgroundLoader::TTemplateBackgroundLoader(ITemplateLoaderHost& Host, std::function<bool()> Step,
                                                     bool ForeverLoop)
    : FHost(Host), FChannel(std::make_shared<TChannel>()) {
    FChannel->Step = std::move(Step);
    FThread = std::thread([this, ForeverLoop] { Execute(ForeverLoop); });
}

TTemplateBackgroundLoader::~TTemplateBackgroundLoader() {
    {
        std::lock_guard<std::mutex> guard(FChannel->Lock);
        FChannel->Stopping = true;
        FChannel->StepPending = false;
    }
    FChannel->Changed.notify_all();
    if (FThread.joinable()) FThread.join();
}

void TTemplateBackgroundLoader::Kick() {
    {
        std::lock_guard<std::mutex> guard(FChannel->Lock);
        FChannel->Kicked = true;
        FChannel->Waiting = false;
    }
    FChannel->Changed.notify_all();
}

bool TTemplateBackgroundLoader::Idle() const {
    std::lock_guard<std::mutex> guard(FChannel->Lock);
    return FChannel->Ended || FChannel->Waiting;
}

bool TTemplateBackgroundLoader::RunStep(bool& Loaded) {
    {
        std::lock_guard<std::mutex> guard(FChannel->Lock);
        if (FChannel->Stopping) return false;
        FChannel->StepPending = true;
    }
    std::weak_ptr<TChannel> weak = FChannel;
    FHost.PostToUserInterfaceThread([weak] {
        const std::shared_ptr<TChannel> channel = weak.lock();
        if (!channel) return;
        {
            std::lock_guard<std::mutex> guard(channel->Lock);
            if (!channel->StepPending || channel->Stopping) return;
        }
        // The owner is stopped and destroyed on this same thread, so it cannot go away while the
        // step runs.
        const bool loaded = channel->Step();
        {
            std::lock_guard<std::mutex> guard(channel->Lock);
            channel->StepPending = false;
            channel->StepLoaded = loaded;
        }
        channel->Changed.notify_all();
    });
    std::unique_lock<std::mutex> lock(FChannel->Lock);
    FChannel->Changed.wait(lock, [this] { return !FChannel->StepPending || FChannel->Stopping; });
    if (FChannel->Stopping) return false;
    Loaded = FChannel->StepLoaded;
    return true;
}

void TTemplateBackgroundLoader::Execute(bool ForeverLoop) {
    for (;;) {
        bool loaded = false;
        if (!RunStep(loaded)) break;
        std::unique_lock<std::mutex> lock(FChannel->Lock);
        if (loaded) {
            FChannel->Changed.wait_for(lock, PauseBetweenSteps, [this] { return FChannel->Stopping; });
        } else {
            if (!ForeverLoop) break;
            // A Kick that came during the pass means another pass at once.
            FChannel->Waiting = !FChannel->Kicked;
            FChannel->Changed.wait(lock, [this] { return FChannel->Kicked || FChannel->Stopping; });
            FChannel->Kicked = false;
            FChannel->Waiting = false;
        }
        if (FChannel->Stopping) break;
    }
    std::lock_guard<std::mutex> guard(FChannel->Lock);
    FChannel->Ended = true;
}

} // namespace vrln
