#pragma once

/// The steps of the forced tutorial, named for what the player does in them. The numbers are the server's.
enum class ForcedTutorialId {
    Unknown = -1,
    None = 0,
    Enrolment = 1000,
    Battle = 2000,
    Enhancement = 5000,
    Morph = 6000,
    Summon = 7000,
    Squad = 8000,
    Mission = 9000,
    Complete = 99999,
};

/// The explanations that each account is shown once. The numbers are the server's.
enum class TriggeredTutorialId {
    BumpCombos = 100,
    PickUps = 200,
    Lancers = 300,
    SuperPowers = 400,
    LootChance = 1200,
};

/// A link of the forced tutorial's chain: after `completedStep` the player is sent to `nextStep`.
struct TutorialStep {
    ForcedTutorialId completedStep = ForcedTutorialId::Unknown;
    ForcedTutorialId nextStep = ForcedTutorialId::None;
};
