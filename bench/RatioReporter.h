// Console output as usual, keeping for the ratios each benchmark's least CPU time per iteration
// over its repetitions (CPU time, because the machine may be shared), or its median when only
// aggregates are reported. The benchmarks that measure a peer print ours/peer from it.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

class TRatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& reports) override {
        for (const Run& r : reports) {
            if (r.error_occurred) continue;
            const double t = r.GetAdjustedCPUTime();
            if (r.run_type == Run::RT_Iteration) {
                auto [it, fresh] = Times.emplace(r.run_name.str(), t);
                if (!fresh) it->second = std::min(it->second, t);
            } else if (r.aggregate_name == "median") {
                Medians[r.run_name.str()] = t;
            }
        }
        ConsoleReporter::ReportRuns(reports);
    }
    // The time kept for a benchmark by its full name, 0 when it did not run.
    double Time(const std::string& name) const {
        if (auto it = Times.find(name); it != Times.end()) return it->second;
        if (auto it = Medians.find(name); it != Medians.end()) return it->second;
        return 0;
    }

  private:
    std::map<std::string, double> Times, Medians;
};
