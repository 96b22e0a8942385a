// The commands of voralune-cli, one function each: arguments after the command name, standard output.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace vrln::cli {

void RenderBoxCommand(const std::vector<std::string>& args, std::ostream& out);
void NewCommand(const std::vector<std::string>& args, std::ostream& out);
void RenderCommand(const std::vector<std::string>& args, std::ostream& out);
void CheckCommand(const std::vector<std::string>& args, std::ostream& out);
void ButtonImageCommand(const std::vector<std::string>& args, std::ostream& out);
void ExportCommand(const std::vector<std::string>& args, std::ostream& out);
void InsertCommand(const std::vector<std::string>& args, std::ostream& out);

} // namespace vrln::cli
