#pragma once

#include <ZEDozeva/DataFile/HVAnyArray.h>

#include <string>
#include <string_view>
#include <vector>

/// \file
/// A fuzz target is a source in targets/ that defines `Seeds` and `Exercise`. Its program takes the
/// options of libFuzzer and two more: `--seeds=FOLDER` only writes the seeds there, and `--show`
/// lets through what the library prints. To look into a finding, give it `--show` and the input.

/// Sound inputs, from the library's own writers.
std::vector<std::string> Seeds();

/// Reads the input, and uses whatever came of it.
void Exercise(std::string_view input);

/// Ends the run with a finding unless the promise holds.
void Require(bool holds, const char *promise);

/// A path in a folder that is emptied after each input.
std::string ScratchPath(const std::string &name);
void PutFile(const std::string &path, std::string_view bytes);
std::string FileBytes(const std::string &path);

/// Hands out `bytes` as a socket would, and removes them from the front of the view.
HVDetail::ByteSource Draining(std::string_view &bytes);
