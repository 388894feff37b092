// One game of a crew (Crew.h): a Journey whose every frame waits for the conductor's order.
#pragma once

#include "engine/core/Value.h"
#include "tests/support/game/Journey.h"
#include "tests/support/game/crew/Channel.h"

class Player : public Journey {
public:
    /// Thrown from whatever steps a frame, once the conductor has ended the journey.
    struct Dismissed {};

    Player(JourneyOptions options, Channel& channel, std::size_t seat);

    /// This player's place in the crew, from 0.
    std::size_t seat() const { return seat_; }
    /// Called before each frame, whoever's act it is.
    std::function<void()> everyFrame;

    /// Lets frames pass until every player has done its part of the act, and returns all their answers.
    eng::ValueList finishAct(const eng::Value& answer);

protected:
    void settle() override;
    void frameStepped() override;

private:
    Channel::Note<Order> report();

    Channel& channel_;
    std::size_t seat_;
    /// This player's answer, from the end of its part to the end of the act.
    std::optional<std::string> answer_;
    eng::Value allAnswers_;
};
