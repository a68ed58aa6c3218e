#include "content/yard/yard.h"
#include "engine/scene/scene_loader.h"
#include "host/program.h"

int main(int argc, char** argv) {
  return host::RunProgram(argc, argv, [](const host::Options& options) {
    engine::Scenes().Register(std::string(content::kYardScene), content::BuildYard);
    engine::Scenes().Load(options.scene);
  });
}
