// Files packed into the program by the build, for where it has no files to read (a browser).
#pragma once

#include <string_view>
#include <vector>

namespace jorkki::anim {

struct EmbeddedFile {
  std::string_view name;
  std::string_view bytes;
};

/// The animations of data/, as the build packed them (only in a build that packs them).
const std::vector<EmbeddedFile>& embeddedAnimations();

}  // namespace jorkki::anim
