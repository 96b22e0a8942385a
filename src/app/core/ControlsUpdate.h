// TControlsUpdate: marks controls as being filled by the program while it lives, so that the change
// signals they send meanwhile are not taken for the user's edits. Guards nest: each puts back the
// state it found.
#pragma once

namespace vrln::app {

class [[nodiscard]] TControlsUpdate {
  public:
    explicit TControlsUpdate(bool& Updating) : FUpdating(Updating), FWas(Updating) { Updating = true; }
    ~TControlsUpdate() { End(); }
    TControlsUpdate(const TControlsUpdate&) = delete;
    TControlsUpdate& operator=(const TControlsUpdate&) = delete;
    // Puts back the state it found now rather than at the end of the scope.
    void End() {
        if (FEnded) return;
        FEnded = true;
        FUpdating = FWas;
    }

  private:
    bool& FUpdating;
    const bool FWas;
    bool FEnded = false;
};

} // namespace vrln::app
