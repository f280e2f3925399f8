/*
 * Starts the game and makes its result the process's exit status.
 */
#include "app/play.h"

int main() { return duovex::app::Play(); }
