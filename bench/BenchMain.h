#pragma once

// The main function of a benchmark program: takes --smoke for itself, runs on the offscreen
// platform unless another is set, makes the application and moves to the client's folder
// (where the program lies), calls afterStart (may be null), runs every benchmark and prints the
// figures. Exits 0 in a smoke run, else non-zero when a figure missed its target.
int runBenchmarks(int argc, char **argv, void (*afterStart)());
