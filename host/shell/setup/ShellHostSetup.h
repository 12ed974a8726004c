#pragma once
namespace VarnelHost {

class StandinHost;
struct ShellOptions;

// Sets the stand-in host up as a shell program's command line asks. The program runs in its own
// folder, the client folder, which becomes the current directory: the module addresses its skin
// as "./Skin/<version>/...". Then the skin version and the operator are the host's and the host
// modules are configured (data folder, fixture, seeded history). A missing skin folder is only
// reported. False, the reason written to the standard error, when the host modules cannot be set
// up. GUI thread.
bool SetUpShellHost(const ShellOptions &options, StandinHost &host);

} // namespace VarnelHost
