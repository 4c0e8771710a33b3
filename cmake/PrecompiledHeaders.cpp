// Compiled only to make the precompiled headers of the test programs (cmake/PrecompiledHeaders.cmake).
