// One-off movies and particles, which clear themselves away.
#pragma once

#include "engine/media/ParticleSystem.h"
#include "frame/NodeLWF.h"

#include <functional>
#include <string>

/// Adds a movie by its middle and plays its "main". At "main_done" it stops, hides and calls `onDone`; a second later
/// it is removed.
NodeLWF playMovieOnce(const std::string& file, eng::Node* parent, eng::Place place, int z = 0,
                      std::function<void()> onDone = {});
/// Handles an event that the battle waits for. Should the movie's file be missing, the handler runs in the next frame.
void onMovieEvent(const NodeLWF& shown, const std::string& event, std::function<void()> handler);
/// Stops and hides a movie and, a second later, removes its holder and calls `onRemoved`.
void retireMovie(eng::Node* holder, eng::Movie* movie, std::function<void()> onRemoved = {});

/// Null when the file is missing.
eng::ParticleSystem* addParticles(const std::string& file, eng::Node* parent, eng::Place place, int z = 0,
                                  int tag = eng::Node::kNoTag);
/// A flare that waits, spins twice and goes.
void showFlare(eng::Node* parent, eng::Place place, int z, float delay = 0);
/// Does nothing to null.
void removeAfter(eng::Node* node, float seconds);
