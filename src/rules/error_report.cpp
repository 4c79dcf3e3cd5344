/*
 * Maps the exception being handled to a report number and text by rethrowing it and catching it by
 * type. The order of the handlers matters, since the first match wins.
 */
#include "rules/error_report.h"

#include <filesystem>
#include <ios>
#include <new>
#include <stdexcept>

namespace skat {

ErrorReport describeCurrentException() {
  try {
    throw;
  } catch (const std::bad_alloc&) {
    return {kErrorOutOfMemory, "Out of memory"};
  } catch (const std::out_of_range& e) {
    // std::out_of_range derives from std::logic_error, so its handler must come before that one or
    // it would be reported as 5.
    return {9, std::string("Subscript out of range: ") + e.what()};
  } catch (const std::overflow_error& e) {
    return {6, std::string("Overflow: ") + e.what()};
  } catch (const std::underflow_error& e) {
    return {6, std::string("Overflow: ") + e.what()};
  } catch (const std::range_error& e) {
    return {6, std::string("Overflow: ") + e.what()};
  } catch (const std::logic_error& e) {
    return {5, std::string("Invalid procedure call or argument: ") + e.what()};
  } catch (const std::filesystem::filesystem_error& e) {
    // Both file errors derive from std::exception and must be caught before it to keep number 75.
    return {75, std::string("Path/File access error: ") + e.what()};
  } catch (const std::ios_base::failure& e) {
    return {75, std::string("Path/File access error: ") + e.what()};
  } catch (const std::exception& e) {
    return {51, std::string("Internal error: ") + e.what()};
  } catch (...) {
    return {51, "Internal error"};
  }
}

}  // namespace skat
