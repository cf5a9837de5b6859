/*
 * Keeps only the latest record, each call replacing the one before, and counts every record made.
 */
#include "StepRecord.h"

#include <utility>

namespace {

StepRecord lastStep;
unsigned recordedSteps = 0;

} // namespace

void RecordStep(StepRecord record) {
    lastStep = std::move(record);
    ++recordedSteps;
}

const StepRecord& LastStep() {
    return lastStep;
}

unsigned RecordedSteps() {
    return recordedSteps;
}
