// TTemplateBackgroundLoader: the thread that paces the loading of a template loader's thumbnails.
// It decides nothing on its own and touches none of the loader's lists: every step runs on the
// user-interface thread (where all drawing happens), and the thread waits for it and then pauses,
// so that the window stays responsive while a library loads.
#pragma once

#include <functional>
#include <memory>
#include <thread>

namespace vrln {

// What a loader needs from the window: a way to run a step on the user-interface thread.
class ITemplateLoaderHost {
  public:
    virtual ~ITemplateLoaderHost() = default;
    // Called on the loader's thread: arranges for Step to be called soon on the user-interface
    // thread. Step may be called after the loader is gone, and then does nothing.
    virtual void PostToUserInterfaceThread(std::function<void()> Step) = 0;
};

class TTemplateBackgroundLoader {
  public:
    // Starts at once. Step runs on the user-interface thread and loads one thumbnail, giving false
    // when there is nothing left to load. With ForeverLoop the thread then waits for Kick instead
    // of ending.
    TTemplateBackgroundLoader(ITemplateLoaderHost& Host, std::function<bool()> Step, bool ForeverLoop);
    // Stops the thread and waits for it; a step posted but not yet run then does nothing. Must be
    // called on the user-interface thread.
    ~TTemplateBackgroundLoader();
    TTemplateBackgroundLoader(const TTemplateBackgroundLoader&) = delete;
    TTemplateBackgroundLoader& operator=(const TTemplateBackgroundLoader&) = delete;

    // There may be more to load (another category was chosen).
    void Kick();
    // Nothing is being loaded: the thread has ended (a one-pass thread after its pass) or waits for
    // a Kick.
    bool Idle() const;

  private:
    struct TChannel;
    void Execute(bool ForeverLoop);
    // Runs the step on the user-interface thread and waits; false when the thread is stopping.
    bool RunStep(bool& Loaded);

    ITemplateLoaderHost& FHost;
    std::shared_ptr<TChannel> FChannel;
    std::thread FThread;
};

} // namespace vrln
