#pragma once
// Registers every component and behaviour type of the game with the engine's type registry.
void RegisterGameTypes();
