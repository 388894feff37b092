// Turns display time into the fixed steps at which a precomputed motion is shown, one computed frame to a step.
#pragma once

class ReplayClock {
public:
    static constexpr float kStep = 0.0166f;
    /// Faster displays show nothing new until this much time has gathered.
    static constexpr float kShortestFrame = 0.0125f;

    /// The steps that are due after another `dt` seconds; 0 while too little time has gathered.
    int advance(float dt);

private:
    /// Negative after a step that was taken early.
    float accumulator_ = 0;
};
