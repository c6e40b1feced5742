/*
 * Keeps one process-wide solver pointer; installing another replaces it without deleting the old
 * one.
 */
#include "config/scan/raypathsolver.h"

namespace {

RayPathSolver *g_rayPathSolver = nullptr;

} // namespace

RayPathSolver::~RayPathSolver() = default;

void RayPathSolver::install(RayPathSolver *solver)
{
    g_rayPathSolver = solver;
}

RayPathSolver *RayPathSolver::installed()
{
    return g_rayPathSolver;
}
