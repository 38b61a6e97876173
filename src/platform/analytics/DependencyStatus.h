#pragma once

// The outcome of the crash reporter's dependency check.
enum class DependencyStatus {
    Available,
    // The crash folder does not exist and cannot be created.
    UnavailableNoFolder,
    // The crash folder exists but a report cannot be written into it.
    UnavailableNotWritable,
};

const char* DependencyStatusName(DependencyStatus status);
