// Writes a generated game directory for measurements outside the benchmarks (peak memory of
// torqlet-cli, the editor's start-up under Wine):
//   torqlet_generate_game GAMEDIR VEHICLES
#include <cstdio>
#include <cstdlib>
#include <string>

#include "generated_game.h"

int main(int argc, char** argv) {
    if (argc != 3 || std::atoi(argv[2]) < 0) {
        std::fprintf(stderr, "usage: torqlet_generate_game GAMEDIR VEHICLES\n");
        return 2;
    }
    const std::string gameDir = argv[1];
    if (!torqlet::WriteGeneratedGame(gameDir, torqlet::GeneratedGame(std::atoi(argv[2])))) {
        std::fprintf(stderr, "torqlet_generate_game: cannot write %s\n", gameDir.c_str());
        return 1;
    }
    return 0;
}
