/*
 * Gives formatters a shared base while Format stays pure virtual.
 */
#pragma once

#include "services/bug_reports/interfaces/IReportFormatter.hpp"

namespace BrannicGames::BugReports {

class ReportFormatter : public Interfaces::IReportFormatter {};

}  // namespace BrannicGames::BugReports
