#pragma once

// The setup supporter's first-idle build of its header and windows, by the name a debugger or
// profiler finds it under in the program: work the program is asked to do and the reference
// is not, which the start-up goals allow its share.
inline constexpr const char* kSupporterBuild = "TSetupSupporter::CreateSupportWindows";
