/*
 * Runs the game through run_program, whose result becomes the exit status.
 */
#include "program.h"
#include "routine.h"

int main() { return desktop::run_program(game::run); }
