// A label that counts down once a second, and calls back at zero. Started at 0 or less, it is hidden.
#pragma once

#include "frame/widgets/GameLabel.h"

/// `Units` reads "1d 01h", "1h 05m" or "4m 09s"; `Clock` reads "25:01:01" or "4:09".
enum class TimeFormat { Units = 0, Clock = 1 };

class CountDownTimer : public eng::Node {
public:
    /// At zero the timer hides, unless `keepZeroText` is set.
    static CountDownTimer* create(int seconds, float fontSize, eng::Color3 color, std::function<void()> onZero = {},
                                  TimeFormat format = TimeFormat::Units, bool keepZeroText = false);
    virtual bool init(int seconds, float fontSize, eng::Color3 color, std::function<void()> onZero, TimeFormat format,
                      bool keepZeroText);

    /// Counts on from there, starting again if it had stopped.
    void setCountDownTime(int seconds);
    void setOnCountDownZero(std::function<void()> handler) { onZero_ = std::move(handler); }
    std::string getTimeStr(int seconds) const;
    GameLabel* getLabel() const { return label_; }

private:
    void updateTimer();
    void fitLabel();

    int remaining_ = 0;
    eng::Ref<GameLabel> label_;
    std::function<void()> onZero_;
    TimeFormat format_ = TimeFormat::Units;
    bool keepZeroText_ = false;
};
